create view active_orders as
  select * from orders where status = 'open' and not exists (select 1 from hold)
commit work
suspend; varchar; remark
